#pragma once
// Windows the whole program shares, each made once on first use and freed
// when the application object goes, before the window system does.
#include <QCoreApplication>

template <class T>
T*& gedeeldhouder()
{
    static T* houder = nullptr;
    return houder;
}

template <class T>
void ruimgedeeldop()
{
    delete gedeeldhouder<T>();
    gedeeldhouder<T>() = nullptr;
}

template <class T>
T& gedeeldvenster()
{
    T*& houder = gedeeldhouder<T>();
    if (!houder) {
        houder = new T();
        qAddPostRoutine(&ruimgedeeldop<T>);
    }
    return *houder;
}
