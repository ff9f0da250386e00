#pragma once
// Keeps the board's plain element objects alive for the life of the scene.
//
// Board elements (collectables, blockers, cages) are plain objects that the board lists by raw
// pointer; they are owned here, by a component on the board's own object, so that every pointer the
// board, its sequences and its delayed calls hold stays valid until the scene goes, even after an
// element has left its list or lost its picture.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class ElementKeeper : public eng::Component {
public:
    // The keeper on `board`, added the first time it is asked for.
    static ElementKeeper& On(eng::Object& board) {
        if (auto* k = board.GetComponent<ElementKeeper>()) return *k;
        return *board.AddComponent<ElementKeeper>();
    }

    template <class T, class... Args>
    T* Make(Args&&... args) {
        auto owned = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        m_owned.push_back(std::move(owned));
        return raw;
    }

private:
    std::vector<std::shared_ptr<void>> m_owned;
};

}  // namespace game
