/*
 * Keeps the process-wide default transport in a function-local static, made on first use; the
 * default is null until setDefault() gives one.
 */
#include "platform/remoting/Transport.h"

namespace cvl {
namespace {
std::shared_ptr<Transport>& slot() {
    static std::shared_ptr<Transport> t;
    return t;
}
}  // namespace

std::shared_ptr<Transport> Transport::defaultTransport() { return slot(); }
void Transport::setDefault(std::shared_ptr<Transport> transport) { slot() = std::move(transport); }

}  // namespace cvl
