#pragma once
// Qt Designer plugin that offers the Kestrova button in Designer's widget box, so that
// other Qt applications can place it on their forms.
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace quorra {

class KestrovaPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit KestrovaPlugin(QObject *parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QString domXml() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QWidget *createWidget(QWidget *parent) override;

private:
    // Set when Designer itself loads the plugin; a form loader leaves it null.
    QDesignerFormEditorInterface *formEditor = nullptr;
    bool initialized = false;
};

} // namespace quorra
