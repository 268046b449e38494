#pragma once

class Model;

// A new save: every subsystem writes its own first-run state, in this order. The model calls it
// once, when the save has no "firstGame" yet.
void WriteNewSave(const Model& model);
