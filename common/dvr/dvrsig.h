#pragma once

// Device notification codes: the first argument of TDVRAPI::sg_dvrNotify.
enum DvrSignal {
    SIG_SD_MOUNT = 17, // disk mounted (encoder, finished on the GUI thread as SIG_SD_INFO)
    SIG_SD_MOUNT2 = 18,
    SIG_SD_MOUNT3 = 19,
    SIG_STATUS_SHOW = 2224,
    SIG_STATUS_HIDE = 2225,
    SIG_STATUS_TEXT = 2226,
    SIG_STORAGE_JOB = 2233,
    SIG_OSD_UPDATE = 2240,
    SIG_OSD_POS_UPDATE = 2241,
    SIG_IO_PANIC = 3332,
    SIG_KEY = 3333,
    SIG_KEY_RMC = 3334,
    SIG_IO_EVENT6 = 3335,
    SIG_IO_MOVE = 3336,
    SIG_BD_CHANGED = 3337, // the backup device changed (val1); the bridge never sends it
    SIG_IO_SENSOR = 3338,
    SIG_VIN_MOTION = 3339,
    SIG_VIN_VL = 3340,
    SIG_VIN_MDTRACE = 3341,
    SIG_ENC_SMART_ERR = 3342,
    SIG_ENC_SMART_TEMP = 3343,
    SIG_POS_TEXTIN = 3350,
    SIG_POS_TEXTIN2 = 3351,
    SIG_POS_USB = 3352,
    SIG_DEC_INFO = 4444,
    SIG_DEC_INFO_DATE = 4445,
    SIG_DEC_INFO_TIME = 4446,
    SIG_DEC_INFO_RATE = 4447,
    SIG_CELL_UPDATE = 5555,
    SIG_ENC_EVENT2 = 5556,
    SIG_NTP_TIMECHANGE = 6666,
    SIG_NTP_TESTCHANGE = 6667,
    SIG_STATUS_HIDE_LATER = 7777, // hide the status pop-up 3 s later; the bridge never sends it
    SIG_EMAIL_RESULT = 7778,
    SIG_BACKUP_END = 8888,
    SIG_BACKUP_PROGRESS = 8889,
    SIG_NET_SETUP = 9000,
    SIG_NET_RS_SET = 9001,
    SIG_NET_RS_TEST = 9002,
    SIG_NET_ADDR = 9010,
    SIG_NET_UPNP = 9011,
    SIG_NET_CABLE = 9012,
    SIG_NET_DDNS = 9013,
    SIG_SD_INFO = 9100,
    SIG_BD_DETECT = 9101,
    SIG_BD_MOUNT = 9102,
    SIG_BD_DB = 9103,
    SIG_BD_INFO = 9104,
    SIG_FU_START = 9990,
    SIG_FU_END = 9991,
    SIG_FU_FAILED = 9992,
    SIG_SHUTDOWN = 9999
};

// What ended a backup job: the first value of SIG_BACKUP_END (0: the copy or the estimate ran to its end).
enum BackupEnd {
    BackupEnd_NoSpace = 39,
    BackupEnd_EstimateStopped = 50,
    BackupEnd_CopyFailed = 68,
    BackupEnd_NoData = 69,
    BackupEnd_CopyStopped = 70,
    BackupEnd_RangeChanged = 71,
};
