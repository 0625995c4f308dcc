#pragma once
// The program's start: the services it installs, then its main window created (whose load runs
// the start-up proper: data folder, import offer, start screen, search for a drive). The
// executable starts here, and so do the tests' fixtures, so that the tests run the program that
// ships. The caller shows the window.
namespace quorra {

class P55;

P55 &StartProgram();

} // namespace quorra
