#pragma once
// Reading a tree window's document from a file before anything is replaced.
#include <memory>
#include <string>

#include "platform/taal.h"

// The document of file `naam` as `T::laad` reads it; null, with the
// reader's message, when it cannot be read.
template <class T>
std::unique_ptr<T> leesuitbestand(const std::string& naam)
{
    std::string fout;
    auto gelezen = T::laad(naam, fout);
    if (!gelezen)
        TaalMessageDlg(fout, "", mtError, mbOK);
    return gelezen;
}
