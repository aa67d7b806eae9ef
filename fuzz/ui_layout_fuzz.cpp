// UI documents as the canvas reads them: a layout that reads is laid out at a phone's size.

#include "fuzz_support.h"
#include "platform/json_text.h"
#include "platform/ui/layout_loader.h"
#include "platform/ui/node.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)Platform::Ui::LoadLayout(Platform::ParseJsonText(Fuzz::Text(data, size)), "fuzz.json");
    } catch (const std::exception&) {
    }
    return 0;
}
