#pragma once

// The resident memory of this process now (VmRSS of /proc/self/status), in kB; 0 where the
// system does not say.
long residentKilobytes();
