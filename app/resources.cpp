// The program's resources, as a resource script lists them: its icon.
#include "app/app_icon.h"
#include "platform/icon.h"

namespace {

struct Resources {
    Resources() { platform::AddIconResource(IDR_MAINFRAME, 64, DrawAppIcon(64)); }
};

const Resources kResources;

}  // namespace
