// One breach of each rule, and includes each folder may make.
#include "link/CommandLayer.h"
#include "platform/MessageBox.h"
#include <QString>
#include <QPushButton>
