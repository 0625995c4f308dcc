/*
 * Resets parts of the shared oscilloscope state and holds its single instance.
 */
#include "scope/ScopeState.h"

namespace quorra {

void ScopeState::clearSamples()
{
    for (auto &channel : Echantillons)
        channel.fill(0.0);
}

void ScopeState::clearSamplesAndCounts()
{
    clearSamples();
    NbEchantillons.fill(0);
}

void ScopeState::resetView()
{
    DebutAffichage = 0;
    NiveauZoom = 0;
    FacteurZoom = 1.0;
}

ScopeState &scopeState()
{
    // Built at the first call, then kept until the program exits.
    static ScopeState state;
    return state;
}

} // namespace quorra
