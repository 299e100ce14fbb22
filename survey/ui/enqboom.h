#pragma once
// A survey's item tree in a tree view, and back. Each node shows an item's
// name and carries a copy of the item without its sub-items (the nodes
// below stand for those); the tree view owns the copies.
class QTreeWidget;
class QTreeWidgetItem;

namespace enq {

class tenquete;
class tquestion;

// Empties the view and fills it with copies of the items below the root;
// every copy is unseen and unread.
void vulboom(const tenquete& e, QTreeWidget& boom);
// Makes the view's tree the survey's: the nodes' items, in the nodes'
// order and with the nodes' texts as names.
void leesboom(tenquete& e, const QTreeWidget& boom);
// The item a node carries; null for a node vulboom did not make.
tquestion* itemvan(const QTreeWidgetItem* knoop);

} // namespace enq

#include "survey/designer/boomzetten.h"

namespace enq {

// A node's path in its tree view, and the node at a path (null when none).
tboompad padvan(const QTreeWidgetItem* knoop);
QTreeWidgetItem* knoopop(QTreeWidget& boom, const tboompad& pad);
tkindertelling kindertellingvan(QTreeWidget& boom);
// Moves the node with its sub-nodes to where the move says; the node stays selected.
void verplaatsknoop(QTreeWidget& boom, QTreeWidgetItem* knoop, const tboomdoel& doel);

} // namespace enq
