#include "main/P55.h"
#include "ui_P55.h"
#include "main/MainFrame.h"
#include "ui_MainFrame.h"
