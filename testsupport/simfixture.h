#pragma once

#include "sandbox.h"

#include "libdal/dalsim.h"

// A sandbox whose simulated device layer starts each case, and is left, in its initial state (stopped, empty journal,
// no scripted answers). For the tests that drive the layer directly; the link brings dal_sim.
class SimTest : public SandboxTest
{
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        dalsim::reset();
    }
    void TearDown() override
    {
        dalsim::reset();
        SandboxTest::TearDown();
    }
};
