/*
 * Holds the per-thread pointer to the open level editor, null by default.
 */
#include "board/EditorLink.h"

namespace game {

thread_local EditorLink* EditorLink::Current = nullptr;

}  // namespace game
