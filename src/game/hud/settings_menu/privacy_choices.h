#pragma once
// The bridge to the consent SDK's privacy-choices editor, the one call the settings menu makes
// into it. A desktop has no consent SDK: until a host installs an editor (ScopedPrivacyChoices),
// OpenEditor logs that there is none to open. Main thread only.

#include <functional>

namespace Game::Services {

class PrivacyChoices {
public:
    using Editor = std::function<void()>;
    static constexpr const char* NoEditorMessage =
        "Privacy choices: this platform has no consent SDK, so there is no privacy-choices editor to open.";

    PrivacyChoices() = delete;

    /// Opens the installed editor, or logs NoEditorMessage without one.
    static void OpenEditor();

private:
    friend class ScopedPrivacyChoices;
    static inline Editor* _editor = nullptr;
};

/// Installs `editor` while it lives; the one before comes back when it ends.
class ScopedPrivacyChoices {
public:
    explicit ScopedPrivacyChoices(PrivacyChoices::Editor editor);
    ~ScopedPrivacyChoices();
    ScopedPrivacyChoices(const ScopedPrivacyChoices&) = delete;
    ScopedPrivacyChoices& operator=(const ScopedPrivacyChoices&) = delete;

private:
    PrivacyChoices::Editor _editor;
    PrivacyChoices::Editor* _previous;
};

} // namespace Game::Services
