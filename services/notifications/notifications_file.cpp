#include "services/notifications/notifications_file.h"

#include <cstdint>
#include <cstring>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace harrow {
namespace {

constexpr uint8_t kVersion = 0;

class Writer {
public:
    void Byte(uint8_t v) { out.push_back(static_cast<char>(v)); }
    void Bool(bool v) { Byte(v ? 1 : 0); }
    void Int32(int32_t v) { Little(static_cast<uint32_t>(v), 4); }
    void Int64(int64_t v) { Little(static_cast<uint64_t>(v), 8); }
    void Text(const std::string& s) {
        for (uint32_t n = static_cast<uint32_t>(s.size());; n >>= 7) {
            if (n < 0x80) {
                Byte(static_cast<uint8_t>(n));
                break;
            }
            Byte(static_cast<uint8_t>((n & 0x7f) | 0x80));
        }
        out += s;
    }

    std::string out;

private:
    void Little(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; i++) Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
};

// Every read checks what is left, so no length or count in the file can reach past its end.
class Reader {
public:
    explicit Reader(const std::string& bytes) : data_(bytes) {}

    bool Byte(uint8_t& v) {
        if (at_ >= data_.size()) return false;
        v = static_cast<uint8_t>(data_[at_++]);
        return true;
    }
    bool Bool(bool& v) {
        uint8_t b = 0;
        if (!Byte(b)) return false;
        v = b != 0;
        return true;
    }
    bool Int32(int32_t& v) {
        uint64_t u = 0;
        if (!Little(u, 4)) return false;
        v = static_cast<int32_t>(static_cast<uint32_t>(u));
        return true;
    }
    bool Int64(int64_t& v) {
        uint64_t u = 0;
        if (!Little(u, 8)) return false;
        v = static_cast<int64_t>(u);
        return true;
    }
    bool Text(std::string& s) {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = 0;
            if (shift > 28 || !Byte(b)) return false;
            length |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        if (length > data_.size() - at_) return false;
        s = data_.substr(at_, length);
        at_ += length;
        return true;
    }
    bool AtEnd() const { return at_ == data_.size(); }

private:
    bool Little(uint64_t& v, int bytes) {
        if (data_.size() - at_ < static_cast<size_t>(bytes)) return false;
        v = 0;
        for (int i = 0; i < bytes; i++) v |= static_cast<uint64_t>(static_cast<uint8_t>(data_[at_ + i])) << (8 * i);
        at_ += static_cast<size_t>(bytes);
        return true;
    }

    const std::string& data_;
    size_t at_ = 0;
};

void WriteRecord(Writer& w, const IGameNotification& n) {
    w.Bool(n.Id.has_value());
    if (n.Id) w.Int32(*n.Id);
    w.Text(n.Title);
    w.Text(n.Body);
    w.Text(n.Subtitle());
    w.Text(n.Group);
    w.Bool(n.BadgeNumber.has_value());
    if (n.BadgeNumber) w.Int32(*n.BadgeNumber);
    w.Int64(n.DeliveryTime ? n.DeliveryTime->Ticks() : 0);
}

bool ReadRecord(Reader& r, DeviceGameNotification& n) {
    bool hasId = false, hasBadge = false;
    int32_t id = 0, badge = 0;
    int64_t ticks = 0;
    std::string subtitle;
    if (!r.Bool(hasId) || (hasId && !r.Int32(id))) return false;
    if (!r.Text(n.Title) || !r.Text(n.Body) || !r.Text(subtitle) || !r.Text(n.Group)) return false;
    if (!r.Bool(hasBadge) || (hasBadge && !r.Int32(badge))) return false;
    if (!r.Int64(ticks) || ticks < 0 || ticks > DateTime::MaxTicks) return false;
    if (hasId) n.Id = id;
    if (hasBadge) n.BadgeNumber = badge;
    n.DeliveryTime = DateTime(ticks, DateTimeKind::Local);
    n.scheduled = true;
    return true;
}

}  // namespace

std::string NotificationsFile::Encode(const std::vector<PendingNotificationPtr>& notifications) {
    Writer w;
    w.Byte(kVersion);
    w.Int32(static_cast<int32_t>(notifications.size()));
    for (const PendingNotificationPtr& p : notifications) WriteRecord(w, *p->Notification);
    return w.out;
}

bool NotificationsFile::Decode(const std::string& bytes, const DeviceNotificationsPlatform& platform,
                               std::vector<std::shared_ptr<IGameNotification>>& out) {
    Reader r(bytes);
    uint8_t version = 0;
    int32_t count = 0;
    if (!r.Byte(version) || !r.Int32(count) || count < 0) return false;
    std::vector<std::shared_ptr<IGameNotification>> read;
    for (int32_t i = 0; i < count; i++) {
        std::shared_ptr<DeviceGameNotification> n = platform.CreateNotification();
        if (!ReadRecord(r, *n)) return false;
        read.push_back(std::move(n));
    }
    if (!r.AtEnd()) return false;
    out = std::move(read);
    return true;
}

void NotificationsFile::Serialize(const std::vector<PendingNotificationPtr>& notifications) {
    std::string error;
    if (!WriteFileAtomically(path_, Encode(notifications), error)) Log::Error(error);
}

std::vector<std::shared_ptr<IGameNotification>> NotificationsFile::Deserialize(
    const DeviceNotificationsPlatform& platform) {
    std::vector<std::shared_ptr<IGameNotification>> notifications;
    if (!FileExists(path_)) return notifications;
    std::string bytes, error;
    if (!ReadTextFile(path_, bytes, error)) {
        Log::Error(error);
        return notifications;
    }
    if (!Decode(bytes, platform, notifications)) {
        Log::Warning(path_ + " is damaged; the notifications it kept are dropped.");
    }
    return notifications;
}

}  // namespace harrow
