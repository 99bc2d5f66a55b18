#pragma once

// The renderer's table filled from a renderer linked into the program (the tests, the screen gallery), where the
// libraries bind it from "Skelvra_VS2010.dll" at run time.

#include "display/skelvratable.h"

inline void bindLinkedSkelvra(SkelvraTable& t)
{
    t.Init = &Skelvra_Init;
    t.Term = &Skelvra_Term;
    t.Create = &Skelvra_Create;
    t.Destroy = &Skelvra_Destroy;
    t.Draw = &Skelvra_Draw;
    t.DrawAsPossible = &Skelvra_DrawAsPossible;
    t.AddFont = &Skelvra_AddFont;
    t.SetBackgroundImage = &Skelvra_SetBackgroundImage;
    t.ModifyStyle = &Skelvra_ModifyStyle;
    t.GetStyle = &Skelvra_GetStyle;
    t.AddToGroup = &Skelvra_AddToGroup;
    t.RemoveFromGroup = &Skelvra_RemoveFromGroup;
    t.Select = &Skelvra_Select;
    t.IsSelected = &Skelvra_IsSelected;
    t.SetBorderColor = &Skelvra_SetBorderColor;
    t.Clear = &Skelvra_Clear;
    t.GetImageBuffer = &Skelvra_GetImageBuffer;
    t.UpdateStatus = &Skelvra_UpdateStatus;
    t.UpdateText = &Skelvra_UpdateText;
    t.SaveImage = &Skelvra_SaveImage;
    t.PrintImage = &Skelvra_PrintImage;
    t.SetToolMode = &Skelvra_SetToolMode;
    t.GetToolMode = &Skelvra_GetToolMode;
}
