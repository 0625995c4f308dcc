#pragma once
// What the oscilloscope keeps for the whole run, outside its window: the samples of the
// three channels and their counts, the trace colours, the acquisition state, the view state
// and the open flag. The window and its dialogs read and write it; closing the window keeps
// it, and only the next window load (and the operations that replace samples) clear it.
//
// The last values read of "HT", "HL", "HE" and "HC" are cells of the drive's parameter image
// (ParamHT, ParamHL, ParamHE, ParamHC).
#include "scope/ScopeTables.h"

#include <array>

namespace quorra {

struct ScopeState {
    // Samples in engineering units, already negated while the channel's reversal is on;
    // the valid ones are indices 0 .. count - 1.
    std::array<std::array<double, kScopeSamples>, kScopeChannels> Echantillons{};
    std::array<qint16, kScopeChannels> NbEchantillons{};
    // Trace colours, 0x00BBGGRR.
    std::array<quint32, kScopeChannels> Couleur{0x80FFFF, 0xFFFFFF, 0xFF80FF};

    // Timebase of the samples held, ms per division (50 x the period code).
    double BaseDeTempsAcquisition = 0;
    // 0 once the drive has been armed, -1 once it reported the acquisition complete.
    qint16 AcquisitionTerminee = 0;

    // View: first sample drawn, zoom level, zoom factor (1 / 2^level), zoom window width.
    qint16 DebutAffichage = 0;
    qint16 NiveauZoom = 0;
    double FacteurZoom = 1.0;
    qint16 LargeurFenetreZoom = 1000;

    // 1 from the window's load to its close; while 1 the dialogs refuse to be unloaded.
    qint16 OscilloscopeOpen = 0;

    // Every sample of the three channels set to 0 (the counts stay).
    void clearSamples();
    // The samples cleared and the counts set to 0.
    void clearSamplesAndCounts();
    // The view back to its start: first sample 0, level 0, factor 1.
    void resetView();
};

// The one instance.
ScopeState &scopeState();

} // namespace quorra
