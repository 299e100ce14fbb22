#pragma once
// Our answer objects and table answer cells in RTF (docs/richtext-formaat.md).
// Both live in destinations that other readers skip:
//   {\*\qbxobject\qbxsoortN\qbxitemindexN\qbxaangevinktN\qbxingeschakeldN
//      \qbxbreedteN\qbxhoogteN[\qbxrgbN\qbxalfaN]
//      {\qbxnaam text}{\qbxtekst text}{\qbxhint text}{\qbxitem text}...
//      {\qbxbestand text}{\qbxmuziek hex}}{\qbxvervang visible placeholder}
//   {\*\qbxcel soort verwacht toestand nagekeken}   in a row definition, before \cellx
// The placeholder group is text for other readers; ours skips it.
#include <QByteArray>

struct tdocumentobject;

// The object's destination and its placeholder, ASCII.
QByteArray schrijfobjectrtf(const tdocumentobject& o);
