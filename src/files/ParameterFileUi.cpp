#include "files/ParameterFileUi.h"

namespace quorra {

namespace {
ParameterFileUi nothing;
ParameterFileUi *installed = nullptr;
} // namespace

ParameterFileUi &parameterFileUi() { return installed ? *installed : nothing; }

void setParameterFileUi(ParameterFileUi *ui) { installed = ui; }

ScopedParameterFileUi::ScopedParameterFileUi(ParameterFileUi *ui) : previous_(installed) { installed = ui; }

ScopedParameterFileUi::~ScopedParameterFileUi() { installed = previous_; }

} // namespace quorra
