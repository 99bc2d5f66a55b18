/*
 * Turns what fetchCaps reports about the board and encoder into one DeviceRecord, mixing reported
 * numbers with fixed ones. Both source records are zeroed first, so a field the fetch leaves alone
 * reads as 0.
 */
#include "app/caps.h"

#include "app/tproperty.h"

#include <QDebug>

#include <cstring>

void makeDeviceRecord(DeviceRecord* d)
{
    BoardCaps board;
    EncoderCaps enc;
    std::memset(&board, 0, sizeof board);
    std::memset(&enc, 0, sizeof enc);
    fetchCaps(&board, &enc, nullptr);

    // A count of zero or less becomes 1, so alarmouts below is at least 4.
    const int sensors = board.sensors > 0 ? board.sensors : 1;
    const int alarms = board.alarms > 0 ? board.alarms : 1;
    qDebug("================ device num sens:%d alarm:%d =====================", sensors, alarms);

    std::memset(d, 0, sizeof *d);
    // the board's texts need not be terminated inside their fields
    std::memcpy(d->model, board.model, strnlen(board.model, sizeof d->model - 1));
    std::memcpy(d->board, board.board, strnlen(board.board, sizeof d->board - 1));
    std::strcpy(d->oem, "Q7");
    // A first input height of 480 lines means NTSC; any other value, 0 included, gives 0.
    d->ntsc = enc.vin_yres[0] == 480 ? 1 : 0;
    d->version = 1021;
    d->boardWord1 = board.word1;
    d->boardWord2 = board.word2;
    d->videos = board.videos;
    d->audios = board.audios;
    d->sensors = sensors;
    d->alarmouts = alarms + 3;
    d->boardWord3 = board.relays;
    d->txtin = 1;
    d->uarts = 1;
    d->storage = board.storage;
    d->users = 8;
    d->frames = enc.rridx[0].max_fps;
    d->netframes = enc.nridx[0].max_fps;
    d->videoout = 3;
}
