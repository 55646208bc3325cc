/*
 * Connects a node to its saver entry: Load fixes the key and saver id, and reads and writes then
 * find the saver by that id each time. The first access goes by key and caches the position, which
 * later ones use while the saver's generation is unchanged.
 */
#include "framework/data/nodes/fun_data.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/data/savers/data_saver_container.h"

namespace harrow {

harrow::DataSaver* FunData::DataSaver() const {
    return DataSaverContainer::GetSaver(mSaverIdString);
}

int FunData::Index() const {
    if (mIndex == -1) return -1;
    harrow::DataSaver* saver = DataSaver();
    // Does not clear an outdated position, only hides it; the next read or write drops it.
    return saver && saver->Generation() == mIndexGeneration ? mIndex : -1;
}

void FunData::Load(const std::string& baseKey, const std::string& saverId) {
    std::string id = std::to_string(mId);
    mKey = baseKey.empty() ? id : baseKey + "." + id;
    mSaverIdString = saverId;
}

std::string FunData::KeepUnreadable(const std::string& text) const {
    return DataSaverContainer::KeepUnreadable(mSaverIdString + "." + mKey, text);
}

void FunData::DropStaleIndex(const harrow::DataSaver& saver) {
    if (mIndex != -1 && mIndexGeneration != saver.Generation()) mIndex = -1;
}

void FunData::SetStringValue(std::string_view text) {
    // Failures end here as a log entry, a missing saver included, whereas GetStringValue throws
    // for a missing saver.
    try {
        harrow::DataSaver* saver = DataSaver();
        if (!saver) throw std::runtime_error("No saver is registered under the id \"" + mSaverIdString + "\"");
        DropStaleIndex(*saver);
        if (mIndex == -1) {
            mIndex = saver->Set(mKey, text);
        } else {
            saver->Set(mIndex, text);
        }
        // Read after the write, so that the generation matches the position just used.
        mIndexGeneration = saver->Generation();
    } catch (const std::exception& e) {
        Log::Error(std::string("Could not write key ") + mKey + ": " + e.what());
    }
}

std::optional<std::string> FunData::GetStringValue() {
    harrow::DataSaver* saver = DataSaver();
    if (!saver) throw std::logic_error("Node " + mKey + " is read before it was loaded with a registered saver");
    DropStaleIndex(*saver);
    if (mIndex != -1) return saver->Get(mIndex);
    // Looks up by key and passes mIndex along to receive the position.
    std::optional<std::string> text = saver->Get(mKey, mIndex);
    mIndexGeneration = saver->Generation();
    return text;
}

}  // namespace harrow
