#include "KestrovaPlugin.h"

#include "kestrova/Kestrova.h"

#include <QIcon>

namespace quorra {

KestrovaPlugin::KestrovaPlugin(QObject *parent) : QObject(parent) {}

QString KestrovaPlugin::name() const { return QStringLiteral("quorra::Kestrova"); }
QString KestrovaPlugin::group() const { return QStringLiteral("Quorra"); }
QString KestrovaPlugin::toolTip() const { return QStringLiteral("Button that starts Tormeda"); }
QString KestrovaPlugin::whatsThis() const
{
    return QStringLiteral("A picture button that starts the installed program named by the "
                          "per-user setting InstallDir.");
}
QString KestrovaPlugin::includeFile() const { return QStringLiteral("kestrova/Kestrova.h"); }
QIcon KestrovaPlugin::icon() const { return QIcon(Kestrova::DesignedPicture); }
bool KestrovaPlugin::isContainer() const { return false; }

// What a new instance starts with: the designed picture, an empty caption and no tool tip.
// Designer marks the properties given here as set, so it always writes them into the form
// file, Caption and InfoBulle even when empty.
QString KestrovaPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++" displayname="Kestrova">
 <widget class="quorra::Kestrova" name="Kestrova">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>41</width><height>25</height></rect>
  </property>
  <property name="Caption">
   <string/>
  </property>
  <property name="Picture">
   <pixmap>%1</pixmap>
  </property>
  <property name="InfoBulle">
   <string/>
  </property>
 </widget>
</ui>
)").arg(Kestrova::DesignedPicture);
}

bool KestrovaPlugin::isInitialized() const { return initialized; }

void KestrovaPlugin::initialize(QDesignerFormEditorInterface *core)
{
    if (initialized)
        return;
    formEditor = core;
    initialized = true;
}

QWidget *KestrovaPlugin::createWidget(QWidget *parent)
{
    auto *control = new Kestrova(parent);
    // An instance made inside Designer shows the form's values as they stand: the empty
    // tool tip is only replaced when a program loads the form.
    if (formEditor)
        control->readPropertiesPending = false;
    return control;
}

} // namespace quorra
