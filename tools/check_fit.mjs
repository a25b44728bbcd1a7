// Checks FIT files with Garmin's own FIT SDK and prints what it decoded.
//
//   node tools/check_fit.mjs FILE...
//
// Every file must be a FIT file whose sizes and CRCs pass the SDK's integrity
// check and that the SDK reads without an error. On success one JSON array is
// printed on standard output: per file its name and the decoded file_id,
// workout and workout_step messages, with the SDK's field names, enumeration
// names and scaled values. Any failure names the file on standard error and
// ends with status 1.
import { readFileSync } from "node:fs";
import { basename } from "node:path";
import { Decoder, Stream } from "@garmin/fitsdk";

function check(path) {
    const stream = Stream.fromBuffer(readFileSync(path));
    if (!Decoder.isFIT(stream)) throw new Error("not a FIT file");
    const decoder = new Decoder(stream);
    if (!decoder.checkIntegrity()) throw new Error("integrity check failed (header, size or CRC)");
    const { messages, errors } = decoder.read({ convertDateTimesToDates: false });
    if (errors.length > 0) throw new Error(`decoder errors: ${errors.map(String).join("; ")}`);
    return {
        file: basename(path),
        fileId: messages.fileIdMesgs ?? [],
        workout: messages.workoutMesgs ?? [],
        steps: messages.workoutStepMesgs ?? [],
    };
}

const paths = process.argv.slice(2);
if (paths.length === 0) {
    console.error("usage: node tools/check_fit.mjs FILE...");
    process.exit(2);
}
const results = [];
for (const path of paths) {
    try {
        results.push(check(path));
    } catch (error) {
        console.error(`${path}: ${error.message}`);
        process.exit(1);
    }
}
console.log(JSON.stringify(results, null, 1));
