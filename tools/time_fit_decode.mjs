// Times the FIT SDK's full decode of a file, for the benchmark that compares
// our reader with it.
//
//   node tools/time_fit_decode.mjs FILE [RUNS]
//
// Decodes the file RUNS times (default 3) with the SDK's default options and
// prints {"seconds": <fastest run>, "messages": <number of messages decoded>}.
import { readFileSync } from "node:fs";
import { Decoder, Stream } from "@garmin/fitsdk";

const [path, runsText = "3"] = process.argv.slice(2);
if (!path) {
    console.error("usage: node tools/time_fit_decode.mjs FILE [RUNS]");
    process.exit(2);
}
const bytes = readFileSync(path);
let fastest = Infinity;
let messages = 0;
for (let run = 0; run < Number(runsText); run++) {
    const started = process.hrtime.bigint();
    const decoder = new Decoder(Stream.fromBuffer(bytes));
    const result = decoder.read();
    const seconds = Number(process.hrtime.bigint() - started) / 1e9;
    if (result.errors.length > 0) {
        console.error(`${path}: ${result.errors.map(String).join("; ")}`);
        process.exit(1);
    }
    fastest = Math.min(fastest, seconds);
    messages = Object.values(result.messages).reduce((sum, list) => sum + list.length, 0);
}
console.log(JSON.stringify({ seconds: fastest, messages }));
