#pragma once

// Mounts the game's archives at start-up, in this order, each later one searched before the earlier:
//  1. the host program's own file when an archive is appended to it, else `baseName` + ".ZIP", else + ".DAT";
//  2. every "CVA" archive of the working folder, in name order without case;
//  3. every zip file under the data folder, each as a folder of its own name ('Levels/Pack.zip' serves
//     'Levels/Pack/'), writable and read on first use.
// The data root becomes `baseName` after step 2. A non-zero `quiet` stops file-load reports for good. A second call
// while archives are mounted ends the process, and so does a zip file that cannot be mounted.
void MountArchives(const char* baseName, int quiet, bool skipArchives, bool skipZipFolders);

// Whether the mounted data holds anything to read: the data folder stands in the working folder, or an archive was
// mounted. Without either every list of the game's data is empty.
bool IsMountedDataFound();
