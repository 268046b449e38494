/*
 * Looks up a notice's node, CanvasGroup and Text once, at construction, for later use.
 */
#include "screens/WordWarn.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"

WordWarn::WordWarn(engine::Node* node)
    : transform(RequireNode(node, "")),
      cg(RequireComponent<engine::CanvasGroup>(node, "")),
      des(RequireComponent<engine::Text>(node, "des")) {}
