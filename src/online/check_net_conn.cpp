#include "online/check_net_conn.h"

#include "online/back_end.h"

namespace skyrend {

void CheckNetConn::probeAgain() {
    // An older probe that ends late must not overrule this one.
    stopRoutine(probe_);
    probe_ = startRoutine(checkInternetConnection());
}

Routine CheckNetConn::checkInternetConnection() {
    const WebRequest page = backend::probe(engine());
    co_await replyTo(page);
    isConnected = !page->failed();
}

}  // namespace skyrend
