// The simulated device layer: a 16-camera board (the full simulation replaces this).
#include "dal.h"

#include <cstring>

extern "C" {

int DalGetCaps(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout)
{
    if (board) {
        std::memset(board, 0, sizeof *board);
        std::strcpy(board->model, "SIM-16");
        std::strcpy(board->board, "Zorb-sim");
        board->videos = 16;
        board->audios = 4;
        board->sensors = 16;
        board->relays = 1;
        board->alarms = 1;
        board->storage = 2;
    }
    if (enc) {
        std::memset(enc, 0, sizeof *enc);
        enc->num_chip = 2;
        enc->num_cam_per_chip = 8;
        enc->num_rridx = 3;
        enc->rridx[0] = {704, 480, 480, 240, 1.0};
        enc->rridx[1] = {704, 240, 480, 240, 0.5};
        enc->rridx[2] = {352, 240, 480, 240, 0.25};
        enc->num_nridx = 2;
        enc->nridx[0] = {352, 240, 480, 240, 1.0};
        enc->nridx[1] = {176, 120, 480, 240, 0.25};
        enc->num_fidx = 6;
        const double fps[] = {30, 15, 7.5, 5, 2, 1};
        std::memcpy(enc->fidx2fps, fps, sizeof fps);
        enc->ref_fps = 30;
        enc->num_vin_res = 1;
        enc->vin_xres[0] = 720;
        enc->vin_yres[0] = 480;
        enc->md_row = 12;
        enc->md_col = 16;
        enc->num_privacy = 4;
        enc->privacy_cx = 0.5;
        enc->privacy_cy = 0.5;
    }
    DalVoutGetCaps(vout);
    return 0;
}

int DalVoutGetCaps(VoutCaps* vout)
{
    if (!vout) return 0;
    std::memset(vout, 0, sizeof *vout);
    const int w[] = {1024, 1280, 1280}, h[] = {768, 1024, 720};
    vout->res1_count = vout->res2_count = 3;
    for (int i = 0; i < 3; ++i) {
        vout->res1_w[i] = vout->res2_w[i] = w[i];
        vout->res1_h[i] = vout->res2_h[i] = h[i];
    }
    vout->layout_count = 4;
    for (int i = 0; i < 4; ++i) vout->layout_codes[i] = i;
    vout->alpha = 1;
    return 0;
}
}

#include <cstdarg>
#include <cstdio>

extern "C" {

int DalStop(void)
{
    return 0;
}
int DalExit(void)
{
    return 0;
}
int DalCmd(const char* cmd, void* data, int len)
{
    if (cmd && std::strcmp(cmd, "get-video-type") == 0 && data && len > 0)
        std::snprintf(static_cast<char*>(data), len, "ntsc");
    return 0;
}
int DalCheckDead(void)
{
    return 0;
}
int DalEncrStart(void)
{
    return 0;
}
int DalEncrStop(void)
{
    return 0;
}
int DalEncrRefresh(void)
{
    return 0;
}
int DalEncrFormatSd(int, int)
{
    return 0;
}
int DalNetDisconnectAll(void)
{
    return 0;
}
int DalDecStop(void)
{
    return 0;
}
int DalVoutSetVgaRes(int, int)
{
    return 0;
}
int DalVoutSetViw(int, int, int, int)
{
    return 0;
}
int DalVoutSetAlpha(int, int, int, int, int)
{
    return 0;
}
int DalVoutNumBigCell(int)
{
    return 0;
}
int DalIoSetWdt(int, int)
{
    return 0;
}
int DalIoClearWdt(int)
{
    return 0;
}
int DalIoRunBuzzer(int)
{
    return 0;
}
int Db6CheckSd(SdCheck* check)
{
    if (check) {
        std::memset(check, 0, sizeof *check);
        check->hasDb[0] = 1;
    }
    return 0;
}
int db6_printf(int, const char*, int, const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
    return 0;
}
}
