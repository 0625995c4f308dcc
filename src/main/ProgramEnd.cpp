#include "main/ProgramEnd.h"

#include "link/DriveState.h"
#include "platform/CommPort.h"

#include <cstdio>
#include <cstdlib>

namespace quorra {

namespace {
std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void EndProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    if (CommPort *port = drive().Port; port && port->isOpen())
        port->close();
    std::fflush(nullptr);
    // "At once": no event loop runs again, so no window code runs after this point.
    std::exit(0);
}

void setEndProgramHandler(std::function<void()> h) { handler() = std::move(h); }

} // namespace quorra
