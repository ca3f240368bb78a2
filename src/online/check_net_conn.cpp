#include "online/check_net_conn.h"

#include "online/back_end.h"

namespace skyrend {

int CheckNetConn::probeAgain() {
    // An older probe that ends late must not overrule this one.
    stopRoutine(probe_);
    probe_ = startRoutine(checkInternetConnection(++probesBegun_));
    return probesBegun_;
}

Routine CheckNetConn::checkInternetConnection(int number) {
    const WebRequest page = backend::probe(engine());
    co_await replyTo(page);
    isConnected = !page->failed() || page->timedOut;
    if (!isConnected) lostIn_ = number;
}

}  // namespace skyrend
