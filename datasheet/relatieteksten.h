#pragma once
// The relations of the filter and recode dialogs' lists, in their order;
// "**" stands for a missing value.
inline constexpr const char* relatieteksten[] = {"<", "<=", "=", ">=", ">", "**"};
