#pragma once
// The program names Windows fonts; these map them onto the metric-compatible
// Liberation fonts. Call once after the QGuiApplication exists.
void installeerlettertypen();
