#pragma once

// The renderer binding: its 23 entry points by name from "Skelvra_VS2010.dll" in the library's folder. Owned by a
// pane (Init after binding, Term before release); displays borrow it.

#include "skelvra/skelvra.h"

#include <string>

struct SkelvraTable {
    decltype(&Skelvra_Init) Init = nullptr;
    decltype(&Skelvra_Term) Term = nullptr;
    decltype(&Skelvra_Create) Create = nullptr;
    decltype(&Skelvra_Destroy) Destroy = nullptr;
    decltype(&Skelvra_Draw) Draw = nullptr;
    decltype(&Skelvra_DrawAsPossible) DrawAsPossible = nullptr;
    decltype(&Skelvra_AddFont) AddFont = nullptr;
    decltype(&Skelvra_SetBackgroundImage) SetBackgroundImage = nullptr;
    decltype(&Skelvra_ModifyStyle) ModifyStyle = nullptr;
    decltype(&Skelvra_GetStyle) GetStyle = nullptr;
    decltype(&Skelvra_AddToGroup) AddToGroup = nullptr;
    decltype(&Skelvra_RemoveFromGroup) RemoveFromGroup = nullptr;
    decltype(&Skelvra_Select) Select = nullptr;
    decltype(&Skelvra_IsSelected) IsSelected = nullptr;
    decltype(&Skelvra_SetBorderColor) SetBorderColor = nullptr;
    decltype(&Skelvra_Clear) Clear = nullptr;
    decltype(&Skelvra_GetImageBuffer) GetImageBuffer = nullptr;
    decltype(&Skelvra_UpdateStatus) UpdateStatus = nullptr;
    decltype(&Skelvra_UpdateText) UpdateText = nullptr;
    decltype(&Skelvra_SaveImage) SaveImage = nullptr;
    decltype(&Skelvra_PrintImage) PrintImage = nullptr;
    decltype(&Skelvra_SetToolMode) SetToolMode = nullptr;
    decltype(&Skelvra_GetToolMode) GetToolMode = nullptr;
    HMODULE module = nullptr;

    // loads the library from moduleFolder and fills the table; false when the library or an entry point is missing
    bool bind(const std::u16string& moduleFolder);
    // FreeLibrary (the caller has called Term); the table is emptied
    void release();
    bool complete() const;
};
