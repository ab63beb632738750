#pragma once
// The mesh as a whole: for every node the elements that meet there, the
// inner and outer edges, and the two halves of every side with a hanging
// node.

// Rebuilds NElem/ElemKnoNr of g_Info from the elements and the hanging nodes
// of g_IrrKno (a hanging node also lists its large element, with -side). A
// fifth element at a node is reported and sets g_TabellenUeberlauf.
void BildeKnotenElementTabelle();

// One IrrKantenblock per hanging node into g_IrrKantenblock, and records
// 1..count of g_IrrKanten and g_IrrKanten2. Needs the node-element table of
// the current mesh.
void BildeIrrKanten();

// Inner and outer edge tables with their counts in g_Info (first
// BildeIrrKanten when there are hanging nodes). Edges run in positive
// coordinate direction; sides with a hanging node are in neither table. More
// than MaxKanten edges of one kind are reported and set g_TabellenUeberlauf.
void BildeKantenlisten();

// Signed length of side kind (1..4) of element e: kinds 1 and 3 the width a,
// kinds 2 and 4 the height b. Another kind gives a message and 0.
double BerechneKantenlaenge(int kind, int e);
