#pragma once
// The window life cycle lives with the platform layers; kept here for older includes.
#include "platform/QuorraForm.h"
