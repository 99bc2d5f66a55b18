#pragma once

#include <cstddef>
#include <cstdint>

// Camera, audio, motion and text-input sections.

enum {
    kCameraEntries = 20,
    kAudioEntries = 20,
    kMaskRows = 18,        // row masks kept per camera, for privacy and motion
    kPrivacyColumns = 22,  // columns of the privacy grid
    kPrivacyRowsNtsc = 15, // rows of the privacy grid in use when the video height is 480
    kPosInputs = 5,
};

// One camera of the CAMERA section.
struct CameraEntry {
    char name[64]; // UTF-8
    int32_t disableOn;
    int32_t covertOn;
};
static_assert(sizeof(CameraEntry) == 72);

struct CameraProp {
    CameraEntry cam[kCameraEntries];
};
static_assert(sizeof(CameraProp) == 1440);

// Privacy cells: bit c of mask[cam][r] is row r, column c.
struct PrivacyProp {
    uint32_t mask[kCameraEntries][kMaskRows];
};
static_assert(sizeof(PrivacyProp) == 1440);

struct AudioProp {
    int32_t in[kAudioEntries]; // channel linked to audio input i
    int32_t out;               // 0 all off, n the channel n counted from 1
};
static_assert(sizeof(AudioProp) == 84);

// Motion detection of one camera.
struct MotionCamera {
    int32_t sens;             // 0 Low, 1 Mid, 2 High
    uint32_t mask[kMaskRows]; // bit c of mask[r] is row r, column c
};
static_assert(sizeof(MotionCamera) == 76);

struct MotionProp {
    int32_t md_row;
    int32_t md_col;
    MotionCamera cam[kCameraEntries];
};
static_assert(sizeof(MotionProp) == 1528);
static_assert(offsetof(MotionProp, cam) == 8);

// One text input (point-of-sale terminal).
struct PosInput {
    int32_t channel; // 0 off, n the camera counted from 1
    int32_t baudrate;
    int32_t morelines;
    char ta_start[32];
    char ta_end[32];
    char ignore[32];
    char ignore2[32];
    char ignore3[32];
    char ignore4[32];
};
static_assert(sizeof(PosInput) == 204);

struct PosProp {
    PosInput s[kPosInputs];
    int32_t overlaypos;
    int32_t overlaytime;
};
static_assert(sizeof(PosProp) == 1028);

// Full sections of defaults, for the section routines and for callers that need a fresh copy.
void makeCameraDefaults(CameraProp& cam);
void makePrivacyDefaults(PrivacyProp& priv);
void makeMotionDefaults(MotionProp& motion); // takes the grid size from the encoder capability record

// Rows of the privacy grid in use on this device: 15 when the video height is 480, else 18.
int privacyRowsInUse();
