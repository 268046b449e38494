/*
 * Routes each notice to one process-wide handler, or to the log while that handler is empty.
 */
#include "platform/AdsNotice.h"

#include "engine/Log.h"

namespace {
AdsNotice::Handler& Current() {
    static AdsNotice::Handler handler;
    return handler;
}
}  // namespace

void AdsNotice::SetHandler(Handler handler) {
    Current() = std::move(handler);
}

void AdsNotice::Show(const std::string& text) {
    if (Current()) {
        Current()(text);
    } else {
        engine::Log::Info("ads: " + text);
    }
}
