#include "DriveProfile.h"

namespace quorra::sim {

DriveProfile DriveProfile::defaultProfile()
{
    DriveProfile p;
    p.family = 0;
    p.name = QStringLiteral("family 0");
    p.values = {
        {QStringLiteral("FA"), 0},
        {QStringLiteral("VE"), 0x0241},   // software 2.41, layout A, type nibble 1
        {QStringLiteral("HW"), 0},
        {QStringLiteral("SS"), 0x448},
        {QStringLiteral("SN"), 0x0001E0F3},
        {QStringLiteral("ID"), 0},
        {QStringLiteral("PO"), 0},
        {QStringLiteral("VH"), 0},
        {QStringLiteral("MS"), 0},
        {QStringLiteral("ER"), 0},
    };
    return p;
}

std::optional<DriveProfile> DriveProfile::forFamily(int family)
{
    if (family == 0)
        return defaultProfile();
    return std::nullopt;
}

} // namespace quorra::sim
