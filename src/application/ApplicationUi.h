#pragma once
// What the application windows need of the windows around them: the main window's EEPROM
// menu item, the position captions of the status window and of the positioner control
// panel, and the sequence editor. The main window implements it; tests install a recording
// double. The application folder includes no header of the main window's folder.
#include <QString>

namespace quorra {

class ApplicationUi {
public:
    virtual ~ApplicationUi() = default;

    // The mark that says the drive holds its parameters in its EEPROM.
    virtual void setEepromChecked(bool on) = 0;
    // The position and reference captions (with the user unit) of the status window and of
    // the positioner control panel; the panel is created, hidden, when it is not loaded.
    virtual void setPositionCaptions(const QString &position, const QString &reference) = 0;
    // Closes the sequence editor when it is open; opens none.
    virtual void unloadSequenceEditor() = 0;
};

// The installed implementation (a do-nothing one until the main window installs its own).
ApplicationUi &applicationPeers();
// Installs an implementation (not owned); nullptr restores the do-nothing one.
void setApplicationUi(ApplicationUi *ui);

} // namespace quorra
