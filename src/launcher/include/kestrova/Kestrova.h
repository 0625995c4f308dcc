#pragma once
// Kestrova: a picture button that other applications place on their forms to start Quorra.
// The program is found through the per-user setting "InstallDir" (QSettings "HALVORIN",
// "Tormeda") that the installer writes; it is started as a separate process.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>

#if defined(KESTROVA_LIBRARY)
#define KESTROVA_EXPORT Q_DECL_EXPORT
#else
#define KESTROVA_EXPORT Q_DECL_IMPORT
#endif

class QPushButton;

namespace quorra {

class KESTROVA_EXPORT Kestrova : public QWidget {
    Q_OBJECT
    // The properties are the button's own; each setter reports the change under the
    // property's name through PropertyChanged as well as through its own signal.
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY CaptionChanged)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture NOTIFY PictureChanged)
    Q_PROPERTY(QFont Font READ Font WRITE setFont NOTIFY FontChanged)
    Q_PROPERTY(QString InfoBulle READ InfoBulle WRITE setInfoBulle NOTIFY InfoBulleChanged)

public:
    explicit Kestrova(QWidget *parent = nullptr);
    ~Kestrova() override;

    // The tool tip a loaded control gets when its form left it empty (the blank is part of it).
    static const QString DefaultInfoBulle;
    // The designed picture, a resource of this library. A control placed in Designer starts
    // with it; a control that no form gave a picture has none.
    static const QString DesignedPicture;

    QColor BackColor() const;
    void setBackColor(const QColor &New_BackColor);
    QString Caption() const;
    void setCaption(const QString &New_Caption);
    QPixmap Picture() const;
    void setPicture(const QPixmap &New_Picture);
    QFont Font() const;
    void setFont(const QFont &New_Font);
    QString InfoBulle() const;
    void setInfoBulle(const QString &New_InfoBulle);

    // The command read from "InstallDir" when this instance was created.
    QString installPath() const { return InstallPath; }

    QSize sizeHint() const override;

public slots:
    // Starts the program named by InstallPath; always returns an empty variant.
    QVariant QuorraOpen();

signals:
    void BackColorChanged();
    void CaptionChanged();
    void PictureChanged();
    void FontChanged();
    void InfoBulleChanged();
    void PropertyChanged(const QString &name);

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    friend class KestrovaPlugin;

    void CommandQuorra_Click();
    // Runs once, after the form code or the form loader has applied the stored properties.
    void ReadProperties();
    void notifyChanged(void (Kestrova::*signal)(), const char *name);

    QPushButton *CommandQuorra = nullptr;
    QPixmap picture;             // what the button shows, as it was given
    QString InstallPath;
    bool readPropertiesPending = true; // false for instances placed fresh in Designer
};

} // namespace quorra
