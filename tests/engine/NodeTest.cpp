/*
 * Builds small node trees and checks path lookup, deferred destruction, inherited activity,
 * sibling order and rectangle layout. The root lives on the stack and the tree owns its children,
 * so the raw pointers the tests hold are good only while the tree keeps those nodes. Destroy hooks
 * are static and outlive a single tree.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"

using engine::Node;

TEST(Node, FindWalksNamesAndIndexedSegments) {
    Node root("root");
    Node* top = root.CreateChild("top");
    top->CreateChild("btn")->CreateChild("label");
    Node* second = top->CreateChild("btn");
    second->CreateChild("label");
    // A segment without an index takes the first child of that name. Indexes count from zero, so
    // btn[1] is the second one and btn[2] gives null.
    EXPECT_EQ(root.Find("top/btn/label"), top->Child(0)->Child(0));
    EXPECT_EQ(root.Find("top/btn[1]"), second);
    EXPECT_EQ(root.Find("top/btn[2]"), nullptr);
    EXPECT_EQ(root.Find("top/none"), nullptr);
    EXPECT_EQ(root.FindDeep("label"), top->Child(0)->Child(0));
    // The path leaves out the root and the index, so Find on it would return the first btn.
    EXPECT_EQ(second->Path(), "top/btn");
}

TEST(Node, DestroyIsDeferredToTheEndOfTheFrame) {
    Node root("root");
    Node* a = root.CreateChild("a");
    a->CreateChild("child");
    int destroyed = 0;
    // The hook holds a reference to a local, so it must come off before the test ends.
    Node::DestroyHooks().push_back([&](Node*) { ++destroyed; });
    a->Destroy();
    a->Child(0)->Destroy();  // marked twice through its parent: freed once
    EXPECT_EQ(root.ChildCount(), 1);
    Node::FlushDestroyed();
    Node::DestroyHooks().pop_back();
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_EQ(destroyed, 2);
}

TEST(Node, ActiveInHierarchyFollowsAncestors) {
    Node root("root");
    Node* a = root.CreateChild("a");
    Node* b = a->CreateChild("b");
    a->SetActive(false);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(b->ActiveInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(b->ActiveInHierarchy());
}

TEST(Node, SiblingOrderMoves) {
    Node root("root");
    Node* a = root.CreateChild("a");
    Node* b = root.CreateChild("b");
    root.CreateChild("c");
    a->SetAsLastSibling();
    EXPECT_EQ(root.Child(2), a);
    EXPECT_EQ(root.Child(0), b);
    a->SetAsFirstSibling();
    EXPECT_EQ(root.Child(0), a);
    EXPECT_FALSE(a->IsLastSibling());
}

TEST(Node, RectLayoutAnchorsPivotScale) {
    Node root("root");
    root.rect.anchorMin = {0, 0};
    root.rect.anchorMax = {1, 1};
    root.rect.sizeDelta = {0, 0};
    Node* panel = root.CreateChild("panel");
    panel->rect.anchorMin = panel->rect.anchorMax = {1, 1};  // top right corner
    panel->rect.pivot = {1, 1};
    panel->rect.sizeDelta = {200, 100};
    panel->rect.anchoredPosition = {-10, -20};
    engine::Rect r = panel->WorldRect();
    // The right edge is 1080 - 10 = 1070 and the width 200, so x is 870.
    EXPECT_FLOAT_EQ(r.x, 1080 - 10 - 200);
    EXPECT_FLOAT_EQ(r.y, 1920 - 20 - 100);
    EXPECT_FLOAT_EQ(r.w, 200);
    panel->rect.localScale = {0.5f, 0.5f};
    r = panel->WorldRect();
    EXPECT_FLOAT_EQ(r.w, 100);
    EXPECT_FLOAT_EQ(r.x + r.w, 1070);  // scaled about the pivot
    panel->SetPosition({540, 960});
    EXPECT_FLOAT_EQ(panel->GetPosition().x, 540);
    EXPECT_FLOAT_EQ(panel->GetPosition().y, 960);
}
