// The program's resources, as a resource script lists them: its icon, in
// every size it is drawn in.
#include "app/app_icon.h"
#include "platform/icon.h"

namespace {

struct Resources {
    Resources() {
        std::vector<platform::IconImage> icon;
        for (const int size : kAppIconSizes) {
            icon.push_back({size, DrawAppIcon(size)});
        }
        platform::AddIconResource(IDR_MAINFRAME, std::move(icon));
    }
};

const Resources kResources;

}  // namespace
