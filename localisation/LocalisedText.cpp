#include "localisation/LocalisedText.h"

#include <vector>

#include "engine/ui/Ui.h"
#include "localisation/LocalisationManager.h"

namespace game {

namespace {
// A thread's list ends with the thread, which may be before a world still holding texts (one
// kept until the program exits): a text that outlives the list has nothing to leave.
struct Texts {
    std::vector<LocalisedText*> list;
    bool alive = true;
    ~Texts() { alive = false; }
};
thread_local Texts g_texts;
}  // namespace

LocalisedText::LocalisedText() { g_texts.list.push_back(this); }

LocalisedText::~LocalisedText() {
    if (g_texts.alive) std::erase(g_texts.list, this);
}

void LocalisedText::ApplyAll() {
    for (LocalisedText* t : g_texts.list) t->Apply();
}

void LocalisedText::Update() {
    if (m_seen != LocalisationManager::Revision()) Apply();
}

void LocalisedText::Apply() {
    m_seen = LocalisationManager::Revision();
    auto* text = object()->GetComponent<eng::UiText>();
    if (!text || !read) return;
    text->text = read();
    text->language = LocLanguage();
}

eng::UiText* Localise(eng::UiText* text, std::function<std::string()> read) {
    if (!text) return text;
    auto* follower = text->object()->GetComponent<LocalisedText>();
    if (!follower) follower = text->object()->AddComponent<LocalisedText>();
    follower->read = std::move(read);
    follower->Apply();
    return text;
}

}  // namespace game
