// Writes a FIT activity file with Garmin's own FIT SDK Encoder, so the tests
// and benchmarks read files that no code of ours produced.
//
//   node tools/encode_fit.mjs OUT.fit < description.json
//
// The description is {"items": [...]}, written in order. An item is either
// one message, {"mesg": "session", "fields": {...}} with the SDK's field
// names, values in profile units and date_time values as seconds since the
// FIT epoch; or a whole recording as a watch writes it:
//
//   {"recordedRun": {"start": 1052000000, "seconds": 3600, "lapSeconds": 1000,
//                    "metresPerSecond": 2.78, "heartRate": 142, "sport": "running",
//                    "session": true, "developerField": false, "utcOffset": 7200}}
//
// which gives file_id, a timer start event, one record per second, a lap
// message whenever a lap ends, the timer stop event, a session (unless
// "session" is false) and the activity message. With "developerField" the
// records and the session carry a developer field as well. With "utcOffset"
// (seconds) the activity message carries the local time stamp of a watch
// that far ahead of UTC.
import { writeFileSync, readFileSync } from "node:fs";
import { Encoder, Profile } from "@garmin/fitsdk";

const developerDataIdMesg = {
    mesgNum: Profile.MesgNum.DEVELOPER_DATA_ID,
    developerDataIndex: 0,
    applicationId: Array(16).fill(7),
    applicationVersion: 3,
};
const fieldDescriptionMesg = {
    mesgNum: Profile.MesgNum.FIELD_DESCRIPTION,
    developerDataIndex: 0,
    fieldDefinitionNumber: 0,
    fitBaseTypeId: 0x88, // float32
    fieldName: "Stride Power",
    units: "W",
};

function mesgNumber(name) {
    const key = name.replace(/([A-Z])/g, "_$1").toUpperCase();
    const number = Profile.MesgNum[key];
    if (number === undefined) throw new Error(`unknown message ${name}`);
    return number;
}

function writeRecordedRun(encoder, run) {
    const {
        start, seconds, lapSeconds = 1000, metresPerSecond = 2.8, heartRate = 140, sport = "running",
        session = true, developerField = false, utcOffset,
    } = run;
    const extra = (value) => (developerField ? { developerFields: { power: value } } : {});
    if (developerField) {
        encoder.writeMesg(developerDataIdMesg);
        encoder.writeMesg(fieldDescriptionMesg);
    }
    encoder.writeMesg({ mesgNum: Profile.MesgNum.FILE_ID, type: "activity", manufacturer: "garmin", product: 3113,
                        serialNumber: 3999888777, timeCreated: start });
    encoder.writeMesg({ mesgNum: Profile.MesgNum.EVENT, timestamp: start, event: "timer", eventType: "start" });

    const heartRateAt = (t) => heartRate + (t % 7) - 3;
    let lapStart = 0;
    let lapHeartRateSum = 0;
    let laps = 0;
    let totalHeartRateSum = 0;
    const writeLap = (end) => {
        const length = end - lapStart;
        encoder.writeMesg({
            mesgNum: Profile.MesgNum.LAP, timestamp: start + end, startTime: start + lapStart,
            totalElapsedTime: length, totalTimerTime: length, totalDistance: length * metresPerSecond,
            avgHeartRate: Math.round(lapHeartRateSum / length), sport, event: "lap", eventType: "stop",
            messageIndex: laps,
        });
        laps += 1;
        lapStart = end;
        lapHeartRateSum = 0;
    };
    for (let t = 0; t < seconds; t++) {
        const hr = heartRateAt(t);
        encoder.writeMesg({ mesgNum: Profile.MesgNum.RECORD, timestamp: start + t, distance: t * metresPerSecond,
                            speed: metresPerSecond, heartRate: hr, ...extra(200 + (t % 50)) });
        lapHeartRateSum += hr;
        totalHeartRateSum += hr;
        if ((t + 1) % lapSeconds === 0) writeLap(t + 1);
    }
    if (lapStart < seconds) writeLap(seconds);
    encoder.writeMesg({ mesgNum: Profile.MesgNum.EVENT, timestamp: start + seconds, event: "timer",
                        eventType: "stopAll" });
    if (session) {
        encoder.writeMesg({
            mesgNum: Profile.MesgNum.SESSION, timestamp: start + seconds, startTime: start, sport,
            subSport: "generic", totalElapsedTime: seconds, totalTimerTime: seconds,
            totalDistance: seconds * metresPerSecond, avgHeartRate: Math.round(totalHeartRateSum / seconds),
            numLaps: laps, firstLapIndex: 0, event: "session", eventType: "stop", ...extra(231.5),
        });
    }
    const local = utcOffset === undefined ? {} : { localTimestamp: start + seconds + utcOffset };
    encoder.writeMesg({ mesgNum: Profile.MesgNum.ACTIVITY, timestamp: start + seconds, totalTimerTime: seconds,
                        numSessions: session ? 1 : 0, type: "manual", event: "activity", eventType: "stop",
                        ...local });
}

const [out] = process.argv.slice(2);
if (!out) {
    console.error("usage: node tools/encode_fit.mjs OUT.fit < description.json");
    process.exit(2);
}
try {
    const description = JSON.parse(readFileSync(0, "utf8"));
    const encoder = new Encoder({ fieldDescriptions: { power: { developerDataIdMesg, fieldDescriptionMesg } } });
    for (const item of description.items) {
        if (item.recordedRun) writeRecordedRun(encoder, item.recordedRun);
        else encoder.onMesg(mesgNumber(item.mesg), item.fields ?? {});
    }
    writeFileSync(out, encoder.close());
} catch (error) {
    console.error(`${out}: ${error.message}${error.cause ? " " + JSON.stringify(error.cause) : ""}`);
    process.exit(1);
}
