#include "platform/icon.h"

#include <map>
#include <utility>

namespace {

// Node-based, so a handle stays valid while others are added.
std::map<UINT, HICON__>& Resources() {
    static std::map<UINT, HICON__> icons;
    return icons;
}

}  // namespace

namespace platform {

void AddIconResource(UINT id, std::vector<IconImage> images) {
    Resources()[id] = HICON__{std::move(images)};
}

HICON FindIconResource(UINT id) {
    const auto it = Resources().find(id);
    return it != Resources().end() ? &it->second : nullptr;
}

}  // namespace platform
