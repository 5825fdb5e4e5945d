#include "core/skins/user_skins.h"
#include "fuzz_support.h"

#include <QFileInfo>

using namespace denovka;

namespace {

// A loaded list is whole: the count, then 25 lines for each skin, whose colours all read.
void requireWhole(const UserSkinList &skins)
{
    const QStringList &lines = skins.lines();
    fuzz::require(!lines.isEmpty() && (lines.size() - 1) % userSkinLines == 0, "the list does not match a count");
    fuzz::require(lines.constFirst().toLongLong() * userSkinLines + 1 == lines.size(), "the count line is wrong");
    for (int skin = 0; skin < skins.count(); ++skin) {
        fuzz::require(skins.colours(skin).has_value(), "a skin of a loaded list has a colour that does not read");
    }
}

} // namespace

// Whatever the file held, loading leaves a whole list on disk and in memory, a file that lost its
// skins kept aside, and a second load with nothing more to repair.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);
    const QString path = fuzz::writeScratchFile(QStringLiteral("denovka.zys"), input);
    const UserSkinsLoad first = skiny_nahraj(path, fuzz::fixedNow());
    fuzz::require(first.error.isEmpty(), "an existing readable file reported an error");
    requireWhole(first.skins);

    const QString keptAside = fuzz::scratchPath(QStringLiteral("denovka.zys.damaged-") +
                                                fuzz::fixedNow().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const bool reset = !first.messages.isEmpty() && first.messages.constFirst().contains(u"smazány");
    fuzz::require(QFileInfo::exists(keptAside) == reset, "a file lost its skins without being kept, or was kept whole");
    if (reset) {
        fuzz::require(first.messages.size() == 1 && first.skins.count() == 0, "a reset kept skins or said more");
        fuzz::require(fuzz::readFile(keptAside) == input, "the kept copy differs from the damaged file");
    }

    const UserSkinsLoad second = skiny_nahraj(path, fuzz::fixedNow());
    fuzz::require(second.messages.isEmpty() && second.error.isEmpty(), "the repaired file is still damaged");
    fuzz::require(second.skins == first.skins, "the repaired file reads back otherwise");
    fuzz::clearScratch();
    return 0;
}
