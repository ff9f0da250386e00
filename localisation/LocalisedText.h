#pragma once
// A text that follows the language: it reads its words again whenever another column of the text
// table loads (the settings page previews a language at once), so texts built once when a screen
// is made do not stay in the language they were made in.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {
class UiText;
}

namespace game {

class LocalisedText : public eng::Behaviour {
public:
    LocalisedText();
    ~LocalisedText() override;
    std::function<std::string()> read;
    void Start() override { Apply(); }
    void Update() override;
    void Apply();
    // Every text of the thread, shown or hidden, reads its words again (the manager's SetText).
    static void ApplyAll();

private:
    int m_seen = -1;
};

// Writes read() into the text now and after every change of language; returns the text.
eng::UiText* Localise(eng::UiText* text, std::function<std::string()> read);

}  // namespace game
