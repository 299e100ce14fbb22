#pragma once
// The bar and line diagram (codes 1 and 2), the box plot (code 4) and the
// normal plot (code 2 of the normal-plot container) as children of the two
// show-all containers.
void koppelgrafiekkinderen();
