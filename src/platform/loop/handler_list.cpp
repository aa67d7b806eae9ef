/*
 * Turns a handler's caught exception into a single error line in the log that names the list.
 */
#include "platform/loop/handler_list.h"

#include "platform/log.h"
#include "platform/loop/exception_text.h"

namespace Platform::Detail {

void ReportHandlerFailure(std::string_view listName, std::exception_ptr error) {
    Log::Error("Main loop " + std::string(listName) + " handler failed: " + ExceptionText(error));
}

} // namespace Platform::Detail
