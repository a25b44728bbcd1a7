// Checks FIT files with Garmin's own FIT SDK and prints what it decoded.
//
//   node tools/check_fit.mjs [--integrity-only] FILE...
//
// Every file must be a FIT file whose sizes and CRCs pass the SDK's integrity
// check and that the SDK reads without an error. On success one JSON array is
// printed on standard output: per file its name and the decoded file_id,
// workout, workout_step, session, lap and activity messages, with the SDK's
// field names, enumeration names and scaled values (date_time fields as
// seconds since the FIT epoch). Any failure names the file on standard error
// and ends with status 1.
//
// With --integrity-only the files are only checked for their header, sizes
// and CRCs; this is for records the SDK's decoder does not support
// (compressed time stamp headers).
import { readFileSync } from "node:fs";
import { basename } from "node:path";
import { Decoder, Stream } from "@garmin/fitsdk";

function check(path, integrityOnly) {
    const stream = Stream.fromBuffer(readFileSync(path));
    if (!Decoder.isFIT(stream)) throw new Error("not a FIT file");
    const decoder = new Decoder(stream);
    if (!decoder.checkIntegrity()) throw new Error("integrity check failed (header, size or CRC)");
    if (integrityOnly) return { file: basename(path) };
    const { messages, errors } = decoder.read({ convertDateTimesToDates: false });
    if (errors.length > 0) throw new Error(`decoder errors: ${errors.map(String).join("; ")}`);
    return {
        file: basename(path),
        fileId: messages.fileIdMesgs ?? [],
        workout: messages.workoutMesgs ?? [],
        steps: messages.workoutStepMesgs ?? [],
        sessions: messages.sessionMesgs ?? [],
        laps: messages.lapMesgs ?? [],
        activities: messages.activityMesgs ?? [],
    };
}

const integrityOnly = process.argv[2] === "--integrity-only";
const paths = process.argv.slice(integrityOnly ? 3 : 2);
if (paths.length === 0) {
    console.error("usage: node tools/check_fit.mjs [--integrity-only] FILE...");
    process.exit(2);
}
const results = [];
for (const path of paths) {
    try {
        results.push(check(path, integrityOnly));
    } catch (error) {
        console.error(`${path}: ${error.message}`);
        process.exit(1);
    }
}
console.log(JSON.stringify(results, null, 1));
