#include "localisation/LocalisedText.h"

#include <vector>

#include "engine/ui/Ui.h"
#include "localisation/LocalisationManager.h"

namespace game {

namespace {
thread_local std::vector<LocalisedText*> g_texts;
}  // namespace

LocalisedText::LocalisedText() { g_texts.push_back(this); }

LocalisedText::~LocalisedText() { std::erase(g_texts, this); }

void LocalisedText::ApplyAll() {
    for (LocalisedText* t : g_texts) t->Apply();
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
